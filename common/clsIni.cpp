#include "common/clsIni.h"

#include "platform/ProfiloIni.h"

namespace {

// The reads go through a buffer of this many characters, the last one for the terminator.
constexpr int DimensioneBuffer = 1000;

QString SenzaSpaziAiLati(const QString& testo)
{
    qsizetype a = 0, b = testo.size();
    while (a < b && testo[a] == u' ')
        ++a;
    while (b > a && testo[b - 1] == u' ')
        --b;
    return testo.mid(a, b - a);
}

} // namespace

void clsIni::setFilename(const QString& strFile)
{
    filename_ = SenzaSpaziAiLati(strFile);
}

void clsIni::setApplicationKey(const QString& strAppKey)
{
    applicationKey_ = SenzaSpaziAiLati(strAppKey);
}

QString clsIni::GetValue(const QString& keyName, const QString& strDefault) const
{
    const QString valore = ProfiloIni::LeggiStringa(applicationKey_, keyName, strDefault, DimensioneBuffer, filename_);
    if (valore.isEmpty())
        return {};
    return PulisciValore(valore);
}

bool clsIni::SetValue(const QString& keyName, const QString& strValue) const
{
    return ProfiloIni::ScriviStringa(applicationKey_, keyName, strValue, filename_);
}

clsIni::Modifiche::Modifiche(const QString& strFile) : filename_(SenzaSpaziAiLati(strFile)) {}

void clsIni::Modifiche::SetValue(const QString& strAppKey, const QString& keyName, const QString& strValue)
{
    scritture_.push_back({SenzaSpaziAiLati(strAppKey), keyName, strValue});
}

bool clsIni::Modifiche::Scrivi()
{
    const bool scritte = ProfiloIni::ScriviStringhe(scritture_, filename_);
    scritture_.clear();
    return scritte;
}

QString clsIni::PulisciValore(const QString& valore)
{
    // The value fills the front of a zeroed buffer, so trimming the buffer's ends removes only
    // the value's leading spaces; its trailing spaces stay.
    qsizetype inizio = 0;
    while (inizio < valore.size() && valore[inizio] == u' ')
        ++inizio;
    QString pulito;
    pulito.reserve(valore.size() - inizio);
    for (qsizetype i = inizio; i < valore.size(); ++i)
        if (valore[i].unicode() >= 32)
            pulito.append(valore[i]);
    return pulito;
}
