// What the windows-kit tests share: the program folder of the build with its texts and theme,
// a main window that counts shutdown requests, the reports captured from the log, and a clean
// slate of queues, flags and table slots after each test.
#pragma once

#include "common/ServiziLobby.h"
#include "common/ServiziPrincipali.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <gtest/gtest.h>

class QWidget;

class PrincipaleFinto : public ServiziPrincipali
{
public:
    void ChiudiSferanza() override { ++chiusure; }
    void RiconnettiSferanza(uint8_t, const QString&) override {}
    int32_t RisoluzioneX() override { return larghezza; }
    int32_t RisoluzioneY() override { return altezza; }

    int chiusure = 0;
    int32_t larghezza = 1280;
    int32_t altezza = 720;
};

// A lobby that is only its window: the owner of the boxes and questions meant for the lobby.
class LobbySoloFinestra : public ArrediLobby
{
public:
    QWidget* Finestra() override { return finestra; }

    QWidget* finestra = nullptr;
};

class ProvaKit : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes `finestra` the lobby window until the test ends.
    void RegistraLobby(QWidget* finestra);

    // The reports the kit sent to the error reporter since the test began.
    QStringList Segnalazioni() const;
    // Lets queued events and deferred deletions run.
    static void Svuota();

    PrincipaleFinto principale;
    LobbySoloFinestra lobbySoloFinestra;
};

// The colour of a pixel as 0xRRGGBB.
uint32_t Pixel(const QImage& immagine, int x, int y);
