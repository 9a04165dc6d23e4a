// Readable Qt values in test failure messages; every test file gets this through the build.
#pragma once

#include <QByteArray>
#include <QString>

#include <ostream>

inline void PrintTo(const QString& testo, std::ostream* os)
{
    *os << '"' << testo.toUtf8().toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* os)
{
    *os << "hex " << bytes.toHex(' ').toStdString();
}
