// Where the windows kit reports the failures it does not handle itself.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// Reports a failure with the reconnection flag, the procedure chain, the error number and
// description and the extra lines, the step reached first. Every report of the kit goes
// through here, so it reaches the program's error reporter by one road.
void SegnalaErroreUi(bool riconnetti, const QString& procedura, int32_t numero, const QString& descrizione,
                     const QStringList& righe);
