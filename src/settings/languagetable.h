#pragma once

#include <QHash>
#include <QString>

namespace frame {

// The texts of one language, by number: what a language library holds in its
// string resources. A number without text gives a null text.
class LanguageTable
{
public:
    // The text of a number; null when the table holds none.
    QString text(int number) const { return mTexts.value(number); }

    // Sets the text of a number.
    void setText(int number, const QString &text) { mTexts.insert(number, text); }

    // The number of texts.
    int count() const { return int(mTexts.size()); }

private:
    QHash<int, QString> mTexts;
};

} // namespace frame
