/*
 * Computes each sound sample by sample from sines and pseudo-random noise. Suono picks the recipe
 * by name: the melodic sounds lay notes on a Nastro with Nota, while Legno, Fruscio and Trillo
 * write some or all of their samples directly. Each recipe ends with Chiudi, which fades the tail
 * and hands back the samples. The noise starts from fixed seeds, so a given name yields the same
 * sound on every run.
 */
#include "resources/Suoni.h"

#include <algorithm>
#include <cmath>

namespace Suoni {

namespace {

struct Parziale
{
    double rapporto; // of the fundamental
    double ampiezza;
    double durata; // decay time constant, as a fraction of the note's
};

// A mono buffer of fixed length, silent at first, on which notes are added together. At 22050
// samples a second, 0.08 s makes 1764 samples.
class Nastro
{
public:
    explicit Nastro(double secondi) : campioni_(qsizetype(std::lround(secondi * Frequenza)), 0.0) {}

    // A struck note: a 2 ms attack, then each partial dies away on its own.
    void Nota(double inizio, double frequenza, double decadimento, double ampiezza, const QList<Parziale>& parziali)
    {
        // The note starts at this sample and rings to the end of the tape; a start beyond the end
        // adds nothing. inizio must not be negative, since it becomes an index directly.
        const qsizetype da = qsizetype(std::lround(inizio * Frequenza));
        for (qsizetype i = da; i < campioni_.size(); ++i) {
            const double t = double(i - da) / Frequenza;
            const double attacco = std::min(1.0, t / 0.002);
            double v = 0;
            for (const Parziale& p : parziali)
                v += p.ampiezza * std::exp(-t / (decadimento * p.durata)) *
                     std::sin(2 * M_PI * frequenza * p.rapporto * t);
            // Added rather than assigned, so a note can begin while the previous one still rings.
            campioni_[i] += ampiezza * attacco * v;
        }
    }

    QList<double>& Campioni() { return campioni_; }

    // Fades the last milliseconds to silence, so the sound never ends on a click.
    QList<double> Chiudi()
    {
        // At most 10 ms, 220 samples, and less on a shorter tape. The loop runs backwards from the
        // last sample, which is multiplied by 0, up to a factor of 219/220. It changes the tape in
        // place, so a second call would fade it again.
        const qsizetype coda = std::min<qsizetype>(campioni_.size(), Frequenza / 100);
        for (qsizetype i = 0; i < coda; ++i)
            campioni_[campioni_.size() - 1 - i] *= double(i) / coda;
        return campioni_;
    }

private:
    QList<double> campioni_;
};

const QList<Parziale> Campana = {{1, 1, 1}, {2.76, 0.28, 0.45}, {5.4, 0.1, 0.25}};
const QList<Parziale> Marimba = {{1, 1, 1}, {3.93, 0.18, 0.3}};
const QList<Parziale> Dolce = {{1, 1, 1}, {2, 0.15, 0.6}, {3, 0.12, 0.4}, {5, 0.05, 0.3}};

QList<double> Legno(double frequenza)
{
    Nastro n(0.08);
    n.Nota(0, frequenza, 0.014, 0.55, {{1, 1, 1}, {1.63, 0.45, 0.6}, {2.9, 0.2, 0.35}});
    // The knock of the stick: a couple of milliseconds of decaying noise.
    quint32 stato = quint32(frequenza);
    QList<double>& c = n.Campioni();
    // 73 samples, about 3.3 ms, well within the 1764 of the tape.
    const int colpo = Frequenza / 300;
    for (int i = 0; i < colpo; ++i) {
        // The unsigned state wraps at 32 bits by design of the generator; its upper 24 bits,
        // scaled, give noise from -0.5 to just under 0.5.
        stato = stato * 1664525u + 1013904223u;
        const double forma = std::sin(M_PI * i / colpo); // rises from and falls back to silence
        c[i] += 0.25 * (double(stato >> 8) / double(1 << 24) - 0.5) * forma;
    }
    return n.Chiudi();
}

QList<double> Fruscio()
{
    // White noise through a band-pass whose centre slides down, under a soft swell.
    const double durata = 0.3;
    Nastro n(durata);
    QList<double>& c = n.Campioni();
    quint32 stato = 12345;
    double y1 = 0, y2 = 0;
    for (qsizetype i = 0; i < c.size(); ++i) {
        const double t = double(i) / Frequenza;
        stato = stato * 1664525u + 1013904223u;
        const double x = double(stato >> 8) / double(1 << 24) - 0.5;
        // Falls by equal ratios rather than equal steps: 3200 Hz at the start, about 1697 Hz
        // halfway, 900 Hz at the end.
        const double centro = 3200 * std::pow(900.0 / 3200.0, t / durata);
        const double r = 0.97;
        const double a1 = -2 * r * std::cos(2 * M_PI * centro / Frequenza);
        // A two-pole resonator around centro. r must stay below 1 or the feedback would grow
        // without end; nearer to 1 the band gets narrower.
        const double y = (1 - r) * x - a1 * y1 - r * r * y2;
        y2 = y1;
        y1 = y;
        const double inviluppo = std::min(1.0, t / 0.04) * std::exp(-std::max(0.0, t - 0.04) / 0.08);
        c[i] = 6.0 * y * inviluppo;
    }
    return n.Chiudi();
}

QList<double> Trillo()
{
    // Two tones taking turns twelve times a second, as a small bell rung fast.
    const double durata = 0.55;
    Nastro n(durata);
    QList<double>& c = n.Campioni();
    for (qsizetype i = 0; i < c.size(); ++i) {
        const double t = double(i) / Frequenza;
        // The steep tanh makes a nearly square switch between 0 and 1 that still glides, so the
        // tones swap without clicks. Each leads for about 42 ms.
        const double scambio = 0.5 + 0.5 * std::tanh(6 * std::sin(2 * M_PI * 12 * t));
        const double a = std::sin(2 * M_PI * 1318.5 * t) + 0.2 * std::sin(2 * M_PI * 2637 * t);
        const double b = std::sin(2 * M_PI * 1760 * t) + 0.2 * std::sin(2 * M_PI * 3520 * t);
        const double inviluppo = std::min(1.0, t / 0.01) * std::min(1.0, (durata - t) / 0.12);
        c[i] = 0.32 * inviluppo * (scambio * a + (1 - scambio) * b);
    }
    return n.Chiudi();
}

} // namespace

QList<double> Suono(const QString& nome)
{
    if (nome == QLatin1String("inizioturno")) {
        // Each note peaks at no more than 0.3 * (1 + 0.28 + 0.1) = 0.414, so both together stay
        // below 1.
        Nastro n(0.75);
        n.Nota(0, 659.25, 0.22, 0.3, Campana);
        n.Nota(0.13, 880, 0.26, 0.3, Campana);
        return n.Chiudi();
    }
    if (nome == QLatin1String("tic"))
        return Legno(1900);
    if (nome == QLatin1String("tac"))
        return Legno(1250);
    if (nome == QLatin1String("fineturno")) {
        Nastro n(0.8);
        n.Nota(0, 783.99, 0.13, 0.3, Dolce);
        n.Nota(0.15, 659.25, 0.13, 0.3, Dolce);
        n.Nota(0.3, 523.25, 0.2, 0.32, Dolce);
        return n.Chiudi();
    }
    if (nome == QLatin1String("swish_carta"))
        return Fruscio();
    if (nome == QLatin1String("trillo"))
        return Trillo();
    if (nome == QLatin1String("nuovomessaggio")) {
        Nastro n(0.4);
        n.Nota(0, 1046.5, 0.1, 0.35, Marimba);
        n.Nota(0.09, 1567.98, 0.12, 0.32, Marimba);
        return n.Chiudi();
    }
    return {};
}

} // namespace Suoni
