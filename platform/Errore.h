// The one error record that every trapped failure travels in: number, source chain,
// description and extra lines, passed outward one procedure at a time.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <exception>

// The product name that a fresh run-time error carries as its source; the first procedure
// that passes the error on removes it, so a chain reads "_Inner_Outer".
inline constexpr char NomeProdotto[] = "Tessimora";

namespace Errori {
// Numbers as the run time gives them; the callers test these conditions by number.
inline constexpr int32_t ChiamataNonValida = 5;
inline constexpr int32_t Overflow = 6;
inline constexpr int32_t MemoriaEsaurita = 7;
inline constexpr int32_t IndiceFuoriIntervallo = 9;
inline constexpr int32_t DivisionePerZero = 11;
inline constexpr int32_t TipoNonCorrispondente = 13;
inline constexpr int32_t FileNonTrovato = 53;
inline constexpr int32_t ErroreAccessoFile = 75;
inline constexpr int32_t OggettoNonImpostato = 91;
inline constexpr int32_t ComponenteMancante = 339;
inline constexpr int32_t ElementoMatriceMancante = 340;
inline constexpr int32_t NonModaleConModaleAperta = 401;
inline constexpr int32_t ChiudereFinestraModale = 402;
inline constexpr int32_t MembroNonSupportato = 438;

// The run time's own description of a standard error number ("" for numbers it does not know).
QString DescrizioneStandard(int32_t numero);
} // namespace Errori

class ErroreVB : public std::exception
{
public:
    ErroreVB(int32_t numero, QString descrizione, QString sorgente = QString::fromLatin1(NomeProdotto),
             QStringList righe = {});

    // A standard run-time error with its usual description.
    static ErroreVB Standard(int32_t numero);

    int32_t Numero;
    QString Sorgente;
    QString Descrizione;
    QStringList Righe;

    const char* what() const noexcept override;

private:
    mutable QByteArray testo_;
};

// The error as the procedure `nome` passes it to its caller: the product name removed from
// the source, "_" and `nome` appended, and the step reached (when not 0) after the description.
ErroreVB PassaErrore(const ErroreVB& errore, const QString& nome, int passo = 0);

// Turns whatever was thrown into an error record: an ErroreVB stays itself, std::bad_alloc is
// the out-of-memory error, any other exception keeps its text under number 5.
ErroreVB ComeErroreVB(std::exception_ptr eccezione);
