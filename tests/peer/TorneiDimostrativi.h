// The tournaments of the demonstration server's tournament room: a handful in every state (announced,
// waiting, registration open, open and reserved, full, running, finished), the list, one tournament's
// detail, and the answers to an enrolment and a withdrawal as the real server gives them.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QSet>

#include <cstdint>
#include <functional>
#include <vector>

class TorneiDimostrativi
{
public:
    // Every message goes out through `invia`.
    explicit TorneiDimostrativi(std::function<void(const QByteArray&)> invia);

    // Answers the tournament requests (list, detail, enrolment, withdrawal); false for any other.
    bool Rispondi(int16_t stanza, int azione, const QByteArray& m);

    // The password of the reserved tournament.
    static constexpr const char* PasswordRiservato = "circolo";

    struct Torneo
    {
        int32_t id;
        const char* nome;
        int16_t iscritti;
        int16_t massimo;
        // Hours from now: enrolment opens, closes (0: "NULL"), the start (0: "NULL").
        int apertura, chiusura, inizio;
        uint8_t fasi, fase, stato;
    };

private:
    QByteArray Lista() const;
    QByteArray Dettaglio(int32_t id) const;
    uint8_t Iscrivi(int32_t id, const QByteArray& password);
    uint8_t Cancella(int32_t id);
    Torneo* Cerca(int32_t id);

    std::function<void(const QByteArray&)> invia_;
    std::vector<Torneo> tornei_;
    QSet<int32_t> iscritto_;
    QDateTime adesso_;
};
