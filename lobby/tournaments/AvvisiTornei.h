// The tournament notices of the lobby: a phase starting asks the player to confirm taking part and
// rings; being out of a tournament, a game decided without being played, the end of a tournament
// game and a tournament won are urgent notices signed by the tournament manager. Also the names
// of knockout rounds ("alle semifinali") and the name a tournament is shown by.
#pragma once

#include <QMap>
#include <QString>

#include <cstdint>

class AvvisiTornei
{
public:
    // The lobby's tournament names by id, as the tournament list keeps them.
    explicit AvvisiTornei(const QMap<int32_t, QString>& NomiTornei) : nomi_(NomiTornei) {}

    // A phase begins (Fase 0 for the first).
    void AvvisoInizioFase(int32_t IDTorneo, uint8_t Fase);
    // The player is out of a tournament.
    void AvvisoEsclusoTorneo();
    // A game decided without being played; `coppie` is any non-zero pairs field.
    void AvvisoQualificazione(int32_t IDTorneo, uint8_t Turno, uint8_t VittoriaGirone, uint8_t Esito, bool coppie,
                              int16_t Iscritti, const QString& NomeTorneo, uint8_t Chiamata, uint8_t Motivo,
                              const QString& ultimo);
    // A tournament game ended; `coppie` is the pairs field equal to 1; `slot` is not used.
    void AvvisoRisultatoPartita(int32_t IDTorneo, uint8_t Risultato, uint8_t TipoPartita, uint8_t Ultima, bool coppie,
                                uint8_t Turno, int16_t Iscritti, const QString& NomeTorneo, uint8_t slot,
                                uint8_t Chiamata, const QString& ultimo);
    void AvvisoTorneoVinto(int32_t IDTorneo, uint8_t ConPremi, const QString& NomeTorneo);

    // The name of round `turno` of a knockout of `iscritti` players ("alla finale" ...), or
    // "al N turno" where no name applies; empty when the count of players names no round.
    static QString NomeTurno(int32_t turno, int32_t iscritti, bool coppie);
    // The tournament's name without a leading "torneo ", or "ID " and the id when it is not known.
    QString Nome_Torneo(int32_t id) const;

private:
    static void Mostra(const QString& testo, bool posiziona);
    static QString RigaProssimaPartita(uint8_t Chiamata);
    // "qualificato", the round's name when there is one, and the rest of the sentence.
    static QString Qualificato(const QString& turno);

    const QMap<int32_t, QString>& nomi_;
};
