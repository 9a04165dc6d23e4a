// The internal mail of the demonstration server: everybody's mailbox, kept while the server runs,
// with a few mails waiting for each user at the first look; folder lists, reading (which marks a
// mail read), deleting and sending. A mail to one of the demonstration players is answered now and
// then a few seconds later, and a user whose link is up learns of a new mail by the mail mark.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <vector>

class PostaDimostrativa : public QObject
{
public:
    using Invia = std::function<void(const QByteArray&)>;

    explicit PostaDimostrativa(QObject* genitore = nullptr) : QObject(genitore) {}

    // Answers a mail request (92 list, 93 send, 94 read or delete) of `nick`'s link, whose
    // messages go out through `invia` while `collegamento` lives; false for any other message.
    bool Rispondi(const QByteArray& nick, QObject* collegamento, const Invia& invia, int azione, const QByteArray& m);

    // How long a demonstration player takes to answer a mail.
    static constexpr int AttesaRisposta = 2500;

private:
    struct Mail
    {
        int32_t id = 0;
        QByteArray mittente, destinatario, data, oggetto, testo;
        bool letto = false;
    };
    struct Casella
    {
        std::vector<Mail> ricevuti, inviati;
    };
    struct Collegamento
    {
        QPointer<QObject> vivo;
        Invia invia;
    };

    Casella& CasellaDi(const QByteArray& nick);
    void Consegna(const QByteArray& mittente, const QByteArray& destinatario, const QByteArray& oggetto,
                  const QByteArray& testo);
    static QByteArray Lista(const std::vector<Mail>& mail);

    QHash<QByteArray, Casella> caselle_;
    QHash<QByteArray, Collegamento> collegati_;
    int32_t prossimoId_ = 1000;
    int inviatiAiGiocatori_ = 0;
};
