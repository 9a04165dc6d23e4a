// Two saves of the options that differ in every key, and the settings file each leaves: the kill
// test of the settings file and its helper, which saves them in turn, share them.
#pragma once

#include "common/Impostazioni.h"

#include <QByteArray>
#include <QString>

struct SalvataggioAlterno
{
    Impostazioni::Opzioni opzioni;
    QString utente;
    QByteArray file;
};

inline SalvataggioAlterno Salvataggio(bool primo)
{
    SalvataggioAlterno s;
    Impostazioni::Opzioni& o = s.opzioni;
    o.NoAnimazioni = o.NoSuoni = o.NoTrilli = o.NoAvatar = o.NoTutorial = o.NoAvvisiTavolo = primo;
    o.RiordinaCarte = o.OrdineCarte = primo;
    o.Carte = primo ? 1 : 2;
    o.Ricordami = primo ? 1 : 0;
    o.ScalaCarte = primo ? 0.65f : 1.10f;
    o.Sfondo = primo ? 2 : 3;
    o.PercentualeFont = primo ? 120 : 140;
    s.utente = primo ? QStringLiteral("anna") : QStringLiteral("bruno");
    s.file = primo ? QByteArray("[Opzioni]\r\nAnimazioni=True\r\nSuoni=True\r\nTrilli=True\r\nAvatar=True\r\n"
                                "Tutorial=True\r\nAvvisiTavolo=True\r\nCarte=1\r\nRicordami=1\r\nDimCarteIni=65\r\n"
                                "RiordinaCarte=True\r\nOrdineCarte=True\r\nSfondo=2\r\nDimFont=120\r\n"
                                "[Login]\r\nUsername=anna\r\n")
                   : QByteArray("[Opzioni]\r\nAnimazioni=False\r\nSuoni=False\r\nTrilli=False\r\nAvatar=False\r\n"
                                "Tutorial=False\r\nAvvisiTavolo=False\r\nCarte=2\r\nRicordami=0\r\nDimCarteIni=110\r\n"
                                "RiordinaCarte=False\r\nOrdineCarte=False\r\nSfondo=3\r\nDimFont=140\r\n"
                                "[Login]\r\nUsername=bruno\r\n");
    return s;
}
