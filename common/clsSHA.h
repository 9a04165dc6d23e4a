// SHA-1 over a text taken as its Windows-1252 bytes, written as 40 upper-case hexadecimal
// digits. It names the own avatar file and condenses the machine identifier.
#pragma once

#include <QString>

class clsSHA
{
public:
    // The digest of `inMessage`; empties the variable it is given, as its callers expect.
    QString SHA1(QString& inMessage);
};
