// The login window's menu words: "Opzioni", "Strumenti" and "Aiuto" in the top band, left of the
// minimise and close boxes, each dropping down its menu of the menu holder under it.
#include "common/DefScritte.h"
#include "common/modGestione.h"
#include "connection/frmMain.h"
#include "ui/frmMenu.h"

#include <QLabel>
#include <QMenu>

namespace {

// Room between the words, and their place in the band.
constexpr int Spazio = 15;
constexpr int Sinistra = 10;
constexpr int Alto = 5;

} // namespace

void frmMain::ImpaginaMenuLogin()
{
    const std::pair<QLabel*, QString> parole[] = {{lblMnuOpzioni, DefScritte::frmMain::Opzioni},
                                                  {lblMnuStrumenti, DefScritte::frmMain::Strumenti},
                                                  {lblMnuAiuto, DefScritte::frmMain::Aiuto}};
    int x = Sinistra;
    for (const auto& [etichetta, testo] : parole) {
        etichetta->setText(testo);
        modGestione::ApplicaFont(etichetta, 0);
        etichetta->adjustSize();
        etichetta->move(x, Alto);
        x += etichetta->width() + Spazio;
    }
    lblMnuOpzioni->setObjectName(QStringLiteral("lblMnuOpzioni"));
    lblMnuStrumenti->setObjectName(QStringLiteral("lblMnuStrumenti"));
    lblMnuAiuto->setObjectName(QStringLiteral("lblMnuAiuto"));
}

void frmMain::lblMnu_Click(QLabel* etichetta)
{
    const size_t i = etichetta == lblMnuOpzioni ? 0 : etichetta == lblMnuStrumenti ? 1 : 2;
    if (menuAperto_[i]) {
        menuAperto_[i] = false;
        return;
    }
    frmMenu& m = frmMenu::Predefinita();
    QMenu* menu = i == 0 ? m.mnuOpzioni : i == 1 ? m.mnuStrumenti : m.mnuAiuto;
    menuAperto_[i] = true;
    // A choice in the menu clears the word's mark, as the next click on the word would.
    disconnect(sceltaMenu_[i]);
    sceltaMenu_[i] = connect(menu, &QMenu::triggered, this, [this, i] {
        menuAperto_[i] = false;
        disconnect(sceltaMenu_[i]);
    });
    frmMenu::ApriSotto(menu, etichetta);
}
