#include "platform/TestoRicco.h"

#include <QAbstractTextDocumentLayout>
#include <QMetaObject>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <deque>
#include <vector>

namespace TestoRicco {

namespace {

// How long the lines must stop before a box that let its oldest lines go in a block comes back to
// exactly its limit.
constexpr int RiposoMs = 200;

// What a box has to do at the next pass of the event loop: the lines that wait, its limit, the
// scroll asked for. A child of the box, gone with it.
class Scrittura : public QObject
{
public:
    explicit Scrittura(QTextEdit* box) : QObject(box), box_(box)
    {
        setObjectName(Nome());
        riposo_.setSingleShot(true);
        riposo_.setInterval(RiposoMs);
        connect(&riposo_, &QTimer::timeout, this, [this] { Riposa(); });
        conRighe_ = HaTesto();
        // The box changed from outside (clear(), setPlainText()). Emptied, it starts again at its
        // first paragraph, and the lines written before belong to what was emptied: they do not
        // come back after it.
        connect(box->document(), &QTextDocument::contentsChange, this, [this] {
            if (scrivendo_)
                return;
            conRighe_ = HaTesto();
            if (!conRighe_)
                Dimentica();
        });
    }

    static QString Nome() { return QStringLiteral("TestoRicco.scrittura"); }

    static Scrittura* Di(QTextEdit* box, bool crea)
    {
        auto* scrittura = static_cast<Scrittura*>(box->findChild<QObject*>(Nome(), Qt::FindDirectChildrenOnly));
        if (!scrittura && crea)
            scrittura = new Scrittura(box);
        return scrittura;
    }

    void Aggiungi(std::initializer_list<Pezzo> pezzi)
    {
        attesa_.emplace_back(pezzi);
        // A line older than the last `righe_` waiting would only go in to be dropped.
        if (righe_ > 0 && attesa_.size() > size_t(righe_))
            attesa_.pop_front();
        Programma();
    }

    void Fondo()
    {
        if (attesa_.empty())
            PortaInFondo();
        else
            fondo_ = true;
    }

    // Everything now: the lines that wait, the box at exactly its limit, the scroll.
    void Completa()
    {
        riposo_.stop();
        FaiPosto(int(attesa_.size()), 0);
        Scrivi();
        Scorri();
    }

    void Limita(int nuovo)
    {
        righe_ = nuovo > 0 ? nuovo : 0;
        FaiPosto(0, 0);
    }

private:
    void Programma()
    {
        if (programmata_)
            return;
        programmata_ = true;
        QMetaObject::invokeMethod(
            this, [this] { FineLettura(); }, Qt::QueuedConnection);
    }

    // The lines written in one go go in together. Dropping a line at the top moves every line under
    // it and lays them out again, which costs as much for one line as for hundreds: while lines keep
    // coming the box lets its oldest go a block at a time, up to a quarter of its limit past it, and
    // comes back to exactly its limit once they stop.
    void FineLettura()
    {
        programmata_ = false;
        FaiPosto(int(attesa_.size()), righe_ / 4);
        Scrivi();
        Scorri();
        if (righe_ > 0 && Righe() > righe_)
            riposo_.start();
    }

    void Dimentica()
    {
        attesa_.clear();
        fondo_ = false;
        riposo_.stop();
    }

    void Riposa()
    {
        QScrollBar* barra = box_->verticalScrollBar();
        const bool inFondo = barra->value() == barra->maximum();
        FaiPosto(0, 0);
        // The lines that go are above the view: a view at the end stays there.
        if (inFondo)
            PortaInFondo();
    }

    bool HaTesto() const { return !box_->document()->isEmpty() || box_->document()->blockCount() > 1; }

    // Lines in the box now.
    int Righe() const { return conRighe_ ? box_->document()->blockCount() : 0; }

    // With `nuove` more lines the box would hold more than `righe_` + `margine`: the oldest go, down
    // to `righe_` with the new ones, as an edit of its own (together with the new lines at the end,
    // the edit would span the box and lay all of it out again).
    void FaiPosto(int nuove, int margine)
    {
        const int presenti = Righe();
        if (righe_ <= 0 || presenti + nuove <= righe_ + margine)
            return;
        const int via = presenti + nuove - righe_;
        if (via <= 0)
            return;
        const QScopedValueRollback<bool> proprio(scrivendo_, true);
        QTextCursor cursore(box_->document());
        cursore.beginEditBlock();
        if (via >= presenti) {
            cursore.select(QTextCursor::Document);
            conRighe_ = false;
        } else {
            cursore.movePosition(QTextCursor::Start);
            cursore.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, via);
        }
        cursore.removeSelectedText();
        cursore.endEditBlock();
    }

    void Scrivi()
    {
        if (attesa_.empty())
            return;
        const QScopedValueRollback<bool> proprio(scrivendo_, true);
        QTextCursor cursore(box_->document());
        // Inside the edit the cursor does not work out where on screen the end is, a layout of the
        // last line that nothing here reads.
        cursore.beginEditBlock();
        cursore.movePosition(QTextCursor::End);
        for (const std::vector<Pezzo>& riga : attesa_) {
            // Once the box holds a line, even an empty one, every further line starts a paragraph
            // of its own.
            if (conRighe_)
                cursore.insertBlock(QTextBlockFormat(), QTextCharFormat());
            conRighe_ = true;
            for (const Pezzo& pezzo : riga) {
                QTextCharFormat formato;
                formato.setForeground(pezzo.colore);
                formato.setFontWeight(pezzo.grassetto ? QFont::Bold : QFont::Normal);
                // insertText never reads markup: tags, entities and braces stay the characters they are.
                cursore.insertText(pezzo.testo, formato);
            }
        }
        attesa_.clear();
        cursore.endEditBlock();
    }

    void Scorri()
    {
        if (!fondo_)
            return;
        fondo_ = false;
        PortaInFondo();
    }

    void PortaInFondo()
    {
        // The layout of the new lines is done first, so that the end is where the last line is.
        box_->document()->documentLayout()->documentSize();
        QScrollBar* barra = box_->verticalScrollBar();
        barra->setValue(barra->maximum());
    }

    QTextEdit* box_;
    // The lines the box keeps, 0 for no limit.
    int righe_ = 0;
    std::deque<std::vector<Pezzo>> attesa_;
    QTimer riposo_;
    // Set while the box is edited from here.
    bool scrivendo_ = false;
    // Set once the box holds a line.
    bool conRighe_ = false;
    bool fondo_ = false;
    bool programmata_ = false;
};

} // namespace

void AggiungiRiga(QTextEdit* box, std::initializer_list<Pezzo> pezzi)
{
    if (box)
        Scrittura::Di(box, true)->Aggiungi(pezzi);
}

void AggiungiRiga(QTextEdit* box, const QString& testo, const QColor& colore, bool grassetto)
{
    AggiungiRiga(box, {Pezzo{testo, colore, grassetto}});
}

void Completa(QTextEdit* box)
{
    if (!box)
        return;
    if (Scrittura* scrittura = Scrittura::Di(box, false))
        scrittura->Completa();
}

void ScorriInFondo(QTextEdit* box)
{
    if (box)
        Scrittura::Di(box, true)->Fondo();
}

void LimitaRighe(QTextEdit* box, int righe)
{
    if (!box)
        return;
    box->document()->setUndoRedoEnabled(false);
    Scrittura::Di(box, true)->Limita(righe);
}

} // namespace TestoRicco
