#pragma once

#include <QString>

// The text of an Internet error code: none (a null text) for 0; libcurl's text
// for one of its codes; else "Internet Error " and the code in decimal, a
// negative code written as its unsigned 32-bit value.
QString INTERNETERRORTEXT(qint64 code);
