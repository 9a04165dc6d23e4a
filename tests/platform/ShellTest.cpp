/*
 * Checks which addresses count as web pages and are passed on to be opened, with a recording
 * function in place of the real opener.
 */
#include "platform/Shell.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

TEST(ShellTest, OnlyWebAddressesWithAHostReachTheBrowser)
{
    QStringList aperti;
    Shell::ImpostaApertura([&](const QString& indirizzo) {
        aperti << indirizzo;
        return true;
    });
    struct Caso
    {
        const char* indirizzo;
        bool web;
    };
    // httpfoo shows that comparing the first letters is not enough, and the address with three
    // slashes has a path but no host.
    const Caso casi[] = {
        {"http://www.example.org/pagina", true}, {"HTTPS://www.example.org/", true},
        {"http://127.0.0.1:8080/x", true},       {"http://", false},
        {"https:///solo-percorso", false},       {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},          {"httpfoo://host/", false},
        {"http//www.example.org", false},        {"", false},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.indirizzo);
        aperti.clear();
        const QString indirizzo = QString::fromLatin1(caso.indirizzo);
        EXPECT_EQ(Shell::IndirizzoWeb(indirizzo), caso.web);
        EXPECT_EQ(Shell::ApriPagina(indirizzo), caso.web);
        EXPECT_EQ(aperti.size(), caso.web ? 1 : 0);
    }
    // The recorder refers to the local list, so it must be removed before the test returns.
    Shell::ImpostaApertura({});
}

} // namespace
