// Qt's own words in Italian: the file dialog's labels and buttons, the text boxes' context menus,
// the date picker's menu, from the Italian translation that Qt ships; and the locale that gives
// the calendar and the file dialog Italian month and day names. The texts of Qt's network layer
// are left in English: the socket control tells failures apart by them.
#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

class TraduttoreQt : public QTranslator
{
public:
    explicit TraduttoreQt(QObject* genitore = nullptr);

    // Reads "qtbase_it.qm" from the folder (Qt's translations folder when empty); false when it
    // is not there, and then nothing is translated.
    bool Carica(const QString& cartella = QString());

    // No translation for the network contexts: the caller gets Qt's English text.
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;

    // A context of Qt's network layer (sockets, host lookup, network replies).
    static bool DiRete(const char* contesto);
};

namespace TraduzioniQt {

// Italian as spoken in Italy: the locale of the windows' date and file widgets.
QLocale Italiano();

// Installs the translator in the application, once; false when Qt's Italian translation is not
// installed, and Qt's English stays.
bool Installa();

} // namespace TraduzioniQt
