// Badges, list icons, buttons, pointer, logos and the other small pictures of the lobby, the
// profile, the login window and the dialogs.
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

namespace Icone {

QImage Titolo(int livello, int lato = 32);                               // levels 0 to 20
QImage Abbandoni(int fascia);                                            // 0 to 3; 26 x 26
QImage Trofeo(int tipo);                                                 // 1 to 6; 32 x 32
QImage Stato(const QString& nome);                                       // libero, occupato, disconnesso; 32 x 32
QImage Lista(const QString& nome, int lato = 20);                        // friend, enemy
QImage Vuota();                                                          // 16 x 32
QImage Ordina(bool perValore);                                           // sort buttons; 32 x 32
QImage Sesso(QChar lettera);                                             // M or F; 16 x 32
QImage PulsanteFinestra(const QString& nome, bool premuto, int lato);    // chiudi, riduci, piu, meno
QImage Pulsante(int larghezza, int altezza, QChar colore, bool premuto); // colore: ' ', 'r', 'v'
QImage Dito(QPoint* puntoAttivo);                                        // 32 x 32 hand pointer
QImage AvatarPredefinito();                                              // 80 x 80
QImage LogoLobby();                                                      // 400 x 448
QImage SfondoLogin();                                                    // 614 x 656

// A picture for a GIF: soft edges laid over `sfondo` where they are mostly opaque, the rest left
// transparent, so the single transparent colour leaves no dark fringe.
QImage PerGif(const QImage& immagine, QColor sfondo);

} // namespace Icone
