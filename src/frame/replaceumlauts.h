#pragma once

#include <QString>

// The text with "ä", "ö", "ü", "Ä", "Ö", "Ü" and "ß" written as "ae", "oe",
// "ue", "Ae", "Oe", "Ue" and "ss".
QString REPLACEUMLAUTS(const QString &text);
