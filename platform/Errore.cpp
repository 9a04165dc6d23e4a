/*
 * Builds and transforms the error record that carries a failure outward. ComeErroreVB turns a
 * caught exception into a record, and PassaErrore then returns an extended copy for each procedure
 * it passes through. Standard errors take their text from DescrizioneStandard and start with the
 * product name as their source.
 */
#include "platform/Errore.h"

#include <new>

namespace Errori {

QString DescrizioneStandard(int32_t numero)
{
    switch (numero) {
    case ChiamataNonValida:
        return QStringLiteral("Chiamata di routine o argomento non validi");
    case Overflow:
        return QStringLiteral("Overflow");
    case MemoriaEsaurita:
        return QStringLiteral("Memoria esaurita");
    case IndiceFuoriIntervallo:
        return QStringLiteral("Indice non compreso nell'intervallo");
    case DivisionePerZero:
        return QStringLiteral("Divisione per zero");
    case TipoNonCorrispondente:
        return QStringLiteral("Tipo non corrispondente");
    case FileNonTrovato:
        return QStringLiteral("Impossibile trovare il file");
    case ErroreAccessoFile:
        return QStringLiteral("Errore di accesso al percorso o al file");
    case OggettoNonImpostato:
        return QStringLiteral("Variabile oggetto o variabile del blocco With non impostata");
    case ComponenteMancante:
        return QStringLiteral("Componente non registrato correttamente o file mancante");
    case ElementoMatriceMancante:
        return QStringLiteral("Elemento della matrice di controlli inesistente");
    case NonModaleConModaleAperta:
        return QStringLiteral("Impossibile visualizzare un form non modale quando è visualizzato un form modale");
    case ChiudereFinestraModale:
        return QStringLiteral("Chiudere o nascondere prima il form modale in primo piano");
    case MembroNonSupportato:
        return QStringLiteral("Proprietà o metodo non supportati dall'oggetto");
    default:
        return {};
    }
}

} // namespace Errori

ErroreVB::ErroreVB(int32_t numero, QString descrizione, QString sorgente, QStringList righe)
    : Numero(numero), Sorgente(std::move(sorgente)), Descrizione(std::move(descrizione)), Righe(std::move(righe))
{
}

ErroreVB ErroreVB::Standard(int32_t numero)
{
    return ErroreVB(numero, Errori::DescrizioneStandard(numero));
}

const char* ErroreVB::what() const noexcept
{
    // The number goes in first, then both texts in a single arg call, so a "%3" inside the source
    // is not taken for a placeholder. The returned pointer refers to `testo_` and lasts until the
    // next what() or the end of this record.
    testo_ = QStringLiteral("%1 %2: %3").arg(Numero).arg(Sorgente, Descrizione).toUtf8();
    return testo_.constData();
}

ErroreVB PassaErrore(const ErroreVB& errore, const QString& nome, int passo)
{
    ErroreVB passato = errore;
    // With source "Tessimora", passing through "Inner" and then "Outer" at step 3 gives "_Inner"
    // and then "_Inner_Outer", and "Overflow" becomes "Overflow 3". Number and extra lines travel
    // unchanged.
    passato.Sorgente.remove(QString::fromLatin1(NomeProdotto));
    passato.Sorgente += QLatin1Char('_') + nome;
    if (passo != 0)
        passato.Descrizione += QLatin1Char(' ') + QString::number(passo);
    return passato;
}

ErroreVB ComeErroreVB(std::exception_ptr eccezione)
{
    try {
        // Rethrowing recovers the concrete type for the handlers below; the pointer must hold an
        // exception, as rethrowing a null one is undefined. ErroreVB and std::bad_alloc both
        // derive from std::exception, so their handlers must stay ahead of the general one, which
        // would reduce either to number 5.
        std::rethrow_exception(eccezione);
    } catch (const ErroreVB& e) {
        return e;
    } catch (const std::bad_alloc&) {
        return ErroreVB::Standard(Errori::MemoriaEsaurita);
    } catch (const std::exception& e) {
        return ErroreVB(Errori::ChiamataNonValida, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        return ErroreVB::Standard(Errori::ChiamataNonValida);
    }
}
