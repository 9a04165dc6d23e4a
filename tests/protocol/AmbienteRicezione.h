// The world of a dispatcher test: every owner of server messages replaced by one that writes its
// calls down, two table windows open (table 12 in slot 0: four players, the user on seat 1; table
// 34 in slot 1: two players, the user on seat 0), a logged-in user "Anna", every language text
// equal to its own "[section] key", and the dispatcher's state as at program start.
#pragma once

#include "platform/Errore.h"
#include "tests/protocol/ProprietariFinti.h"

#include <QByteArray>
#include <QStringList>

#include <gtest/gtest.h>
#include <vector>

// Bytes written as hexadecimal digits, blanks allowed.
QByteArray Esadecimale(const char* cifre);

// A server message: the header (its length, the clock at 07:05:00, the table id, the type) and the
// payload written as hexadecimal digits.
QByteArray Messaggio(int32_t idTavolo, int16_t tipo, const char* payload = "");

// A language text as the tests set it: "[section] key".
QString T(const char* sezione, const char* chiave);

class AmbienteRicezione : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The calls recorded since the last look; they are forgotten.
    QStringList Chiamate();
    // Dispatches the message and gives the calls it made.
    QStringList Leggi(const QByteArray& messaggio);
    // The number of the error that dispatching the message raises, 0 when none; `errore` gets it.
    int Errore(const QByteArray& messaggio, ErroreVB* errore = nullptr);

    Finti::Proprietari proprietari;
    Finti::Tavolo* tavolo12 = nullptr;
    Finti::Tavolo* tavolo34 = nullptr;

private:
    std::vector<QString> testi_;
};
