// A temporary folder for one test, with small helpers to write and read files in it as bytes.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class CartellaTemporanea
{
public:
    CartellaTemporanea();

    QString Percorso() const { return dir_.path(); }
    // The full path of `nome` inside the folder ("a/b.txt" creates nothing).
    QString File(const QString& nome) const;
    // Writes the bytes to `nome`, creating its folders.
    QString Scrivi(const QString& nome, const QByteArray& contenuto) const;
    // The bytes of `nome`, or an empty array when it does not exist.
    QByteArray Leggi(const QString& nome) const;

private:
    QTemporaryDir dir_;
};
