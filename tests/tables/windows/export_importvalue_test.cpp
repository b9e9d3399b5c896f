// How a value of another table's field goes into a field of the register.

#include "tables/windows/importvalue.h"

#include <QDateTime>

#include <gtest/gtest.h>

TEST(ImportValue, FitsByTypeOrThroughItsTextOrNotAtAll)
{
    const xbase::FieldDef text("P_NAME", 'C', 20);
    const xbase::FieldDef memo("INFO", 'M', 10);
    const xbase::FieldDef number("P_NR", 'N', 8);
    const xbase::FieldDef fraction("FLAECHE", 'N', 6, 2);
    const xbase::FieldDef date("LASTWRITE", 'D', 8);
    const xbase::FieldDef logical("AKTIV", 'L', 1);
    struct Case
    {
        const xbase::FieldDef &field;
        QVariant value;
        std::optional<QVariant> fitting;
    };
    const QList<Case> cases{
        {text, QStringLiteral("Hafen"), QStringLiteral("Hafen")},
        {text, 1234.5, QStringLiteral("1234.5")},
        {text, QDate(2024, 2, 1), QStringLiteral("01.02.2024")},
        {text, QDateTime(QDate(2024, 2, 1), QTime(8, 5, 0)), QStringLiteral("01.02.2024 08:05:00")},
        {text, false, QStringLiteral("F")},
        {text, QByteArray("\x01\x02"), std::nullopt},
        {memo, 7, QStringLiteral("7")},
        {number, 4711, 4711.0},
        {number, QStringLiteral(" 12 "), 12.0},
        {number, 123456789.0, std::nullopt},
        {number, QStringLiteral("zwölf"), std::nullopt},
        {fraction, 999.99, 999.99},
        {fraction, 1000.0, std::nullopt},
        {date, QDate(2024, 2, 1), QDate(2024, 2, 1)},
        {date, QDateTime(QDate(2024, 2, 1), QTime(8, 5, 0)), QDate(2024, 2, 1)},
        {date, QStringLiteral("1.2.24"), QDate(1924, 2, 1)},
        {date, QStringLiteral("unbekannt"), std::nullopt},
        {logical, true, true},
        {logical, QStringLiteral(".j."), true},
        {logical, QStringLiteral("N"), false},
        {logical, QStringLiteral("vielleicht"), std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(fittingValue(c.field, c.value), c.fitting)
            << c.field.name.toStdString() << " " << c.value.toString().toStdString();
}
