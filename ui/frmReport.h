// The user's report window: up to 1000 characters with a live count, sent to the server as the
// report message and to the error reporter, which uploads a log with the packet traces.
#pragma once

#include "ui/Superficie.h"

class QLabel;
class QPlainTextEdit;

class frmReport : public Superficie
{
    Q_OBJECT

public:
    inline static constexpr int LunghezzaMassima = 1000;

    // Loads the window with its layout, centred on the screen.
    frmReport();

    QLabel* lblDescrizione;
    QPlainTextEdit* txtReport = nullptr;
    Superficie* cmdInvia;
    Superficie* cmdCancella;

private:
    void txtReport_Change();
    void cmdInvia_Click();
    void cmdCancella_Click();
    void Conteggio();

    // Where the last change of the text happened and how much it added.
    int ultimaPosizione_ = 0;
    int ultimiAggiunti_ = 0;
};
