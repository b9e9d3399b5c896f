#pragma once

#include <QByteArrayView>
#include <QStringView>

#include <array>

namespace kv {

// The traditional xBase collation over Windows-1252 bytes: blank below digits below
// letters, each letter followed by its accented forms (umlauts first), lower case
// after upper case of the same letter, ß after s, chr(255) above everything.
// The order is data (collation.cpp) so that it can be corrected in one place.
class Collation
{
public:
    // The collation in force for index keys and string order.
    static const Collation &traditional();

    // Weight of a byte; a lower weight sorts first.
    unsigned char weight(unsigned char byte) const { return mWeights[byte]; }

    // Compares two byte strings: <0, 0, >0. A proper prefix sorts first.
    int compare(QByteArrayView a, QByteArrayView b) const;

    // Compares only the first n bytes (a key that is shorter counts as padded with nothing).
    int comparePrefix(QByteArrayView a, QByteArrayView b, qsizetype n) const;

    // Compares texts through their Windows-1252 bytes.
    int compare(QStringView a, QStringView b) const;

private:
    explicit Collation(const unsigned char (&order)[256]);

    std::array<unsigned char, 256> mWeights{};
};

} // namespace kv
