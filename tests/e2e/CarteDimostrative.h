// A scripted deal for the demonstration server's tables: the cards a case names where it names
// them, every other card of the two packs after them in a fixed order.
#pragma once

#include <QByteArray>

#include <algorithm>
#include <cstdint>
#include <vector>

// The order of the deal: each part (the seats' hands, the two pozzetti, the first discard) as given
// and filled up to its size with the cards no part names, then the stock: `cima` from its top, then
// the rest.
inline std::vector<uint8_t> OrdineCarte(const std::vector<std::vector<uint8_t>>& parti,
                                        const std::vector<uint8_t>& cima)
{
    std::vector<uint8_t> resto;
    for (int mazzo = 0; mazzo < 2; ++mazzo)
        for (uint8_t c = 1; c <= 54; ++c)
            resto.push_back(c);
    const auto togli = [&](uint8_t c) {
        const auto dove = std::find(resto.begin(), resto.end(), c);
        if (dove != resto.end())
            resto.erase(dove);
    };
    for (const auto& parte : parti)
        for (uint8_t c : parte)
            togli(c);
    for (uint8_t c : cima)
        togli(c);
    std::vector<uint8_t> ordine;
    for (size_t i = 0; i < parti.size(); ++i) {
        std::vector<uint8_t> parte = parti[i];
        const size_t misura = i + 1 == parti.size() ? 1 : 11;
        while (parte.size() < misura && !resto.empty()) {
            parte.push_back(resto.front());
            resto.erase(resto.begin());
        }
        ordine.insert(ordine.end(), parte.begin(), parte.end());
    }
    ordine.insert(ordine.end(), cima.begin(), cima.end());
    ordine.insert(ordine.end(), resto.begin(), resto.end());
    return ordine;
}

// The same as the demonstration server's --carte takes it.
inline QByteArray CarteInEsadecimale(const std::vector<uint8_t>& ordine)
{
    return QByteArray(reinterpret_cast<const char*>(ordine.data()), static_cast<qsizetype>(ordine.size())).toHex();
}
