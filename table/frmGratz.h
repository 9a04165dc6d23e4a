// The result window of a table: a title, a subtitle and a grid of texts with a close button at its
// bottom right, sized to what it shows. The table window fills it with the score table at the end
// of every hand and with the final scores and the outcome at the end of the game; the window gives
// the texts no meaning. Every text is shown as plain text. Lengths are pixels.
#pragma once

#include "ui/Superficie.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class QLabel;

class frmGratz : public Superficie
{
    Q_OBJECT

public:
    // The loading: borderless, without a task-bar entry, in the dialogs' colour; it is deleted
    // when it closes.
    explicit frmGratz(QWidget* genitore = nullptr);

    // The table window that comes back to the front when this window closes; only the end of a
    // game sets one.
    void SetProprietario(QWidget* chi);
    QWidget* Proprietario() const { return proprietario_; }
    // Sizes the window (a height not above 0 keeps the height) and lays out its fixed parts.
    void ResizeForm(int larghezza, int altezza);
    // Fills the window: the cell of column c and row r is CosaScrivo(c x Nrow + r), which may hold
    // CR LF line breaks. Ncol and Nrow at least 1 and CosaScrivo that long, else error 5 and the
    // window is left as it was. condividi and datiF are accepted and offer nothing.
    void SettaLabel(const QString& titolo, const QString& sottotitolo, int16_t Ncol, int16_t Nrow,
                    const QStringList& CosaScrivo, bool condividi = false, const QStringList* datiF = nullptr);
    // New captions for the title and the subtitle; nothing moves.
    void Modifica(const QString& titolo, const QString& sottotitolo);
    void Riattiva() {}

    QLabel* lblGratz = nullptr;
    QLabel* lblHaiVinto = nullptr;
    std::vector<QLabel*> lblGiocatore;
    Superficie* cmdEsci = nullptr;

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void cmdEsci_Click();

    QPointer<QWidget> proprietario_;
};
