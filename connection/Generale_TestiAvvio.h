// The text files read once at start-up from the program folder's "testi": the texts of the
// server's error answers and the words the chat hides, with the reader of their comma-separated
// form; the membership-expiry notice; and the filter that stars the hidden words of a chat line.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace Generale {

// The hidden words in file order; NumeroParolacce entries, 0 meaning nothing is filtered.
extern std::vector<QString> Parolacce;
extern int32_t NumeroParolacce;

// Notice 1 of the server: the membership-expiry reminder.
void CaricaTestiScadenza();

// The error texts of the current language ("\testi\testierrori.txt" for "ita",
// "\testi\testierrori_" + code + ".txt" for another) by action and error code; a later record
// for the same pair replaces the earlier one. The reading stops at the first record whose codes
// are no numbers or lie outside 0-255, or that the end of the file cuts short; what was stored
// before it remains. A missing file leaves the table empty.
void CaricaTestiErrori();

// The hidden words of "\testi\parolacce.txt", one field each; any failure leaves none.
void CaricaParolacce();

// The text with every occurrence of every hidden word, in list order and without regard to letter
// case, replaced by as many "*" as the word has characters; the text keeps its length.
QString FiltraParolacce(const QString& testo);

// The fields of a text in the comma-separated form of these files: fields end at a comma or a line
// end, blanks before a field are skipped, a field that starts with a double quote runs to the next
// one and may hold commas. Blank lines hold no field; trailing blanks of an unquoted field are
// dropped. `completo` tells whether the last field was closed (a quoted field left open is not).
QStringList LeggiCampi(const QString& testo, bool* completo = nullptr);

} // namespace Generale
