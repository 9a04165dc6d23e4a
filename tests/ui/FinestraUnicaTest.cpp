// The one window of a kind: made once however often it is asked for, made afresh once deleted, and
// nothing without making it while there is none.
#include "ui/FinestraUnica.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class Finestrella : public QWidget
{
public:
    static inline int fatte = 0;
    Finestrella() { ++fatte; }
};

using Unica = FinestraUnica<Finestrella>;

Finestrella& Istanza()
{
    return Unica::Istanza([] { return new Finestrella; });
}

TEST(FinestraUnica, MadeOnceOnFirstUseAndAfreshOnceDeleted)
{
    Finestrella::fatte = 0;
    EXPECT_EQ(Unica::Caricata(), nullptr) << "nothing before the first use";
    EXPECT_EQ(Finestrella::fatte, 0) << "asking without making makes nothing";
    Finestrella* prima = &Istanza();
    EXPECT_EQ(&Istanza(), prima);
    EXPECT_EQ(Unica::Caricata(), prima);
    EXPECT_EQ(Finestrella::fatte, 1);

    // Closed for good by whatever deleted it: forgotten at once, and made afresh at the next use.
    prima->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Unica::Caricata(), nullptr);
    Finestrella* seconda = &Istanza();
    EXPECT_EQ(Finestrella::fatte, 2);
    EXPECT_EQ(Unica::Caricata(), seconda);

    // Let go before it is deleted: the next use makes another even while the old one lives on.
    Unica::Imposta(nullptr);
    EXPECT_EQ(Unica::Caricata(), nullptr);
    EXPECT_NE(&Istanza(), seconda);
    EXPECT_EQ(Finestrella::fatte, 3);
    delete seconda;
    delete Unica::Caricata();
    EXPECT_EQ(Unica::Caricata(), nullptr);
}

} // namespace
