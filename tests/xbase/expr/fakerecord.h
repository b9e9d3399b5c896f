#pragma once

#include "xbase/expr/recordsource.h"

#include "platform/text/lettercase.h"

#include <QString>

#include <vector>

// A record of a few named fields for expression tests.
class FakeRecord : public xbase::RecordSource
{
public:
    struct Field
    {
        QString name;
        xbase::FieldShape shape;
        xbase::Value value;
    };

    explicit FakeRecord(std::vector<Field> fields) : mFields(std::move(fields)) {}

    int fieldPos(QStringView name) const override
    {
        for (size_t i = 0; i < mFields.size(); ++i) {
            if (kv::equalsNoCase(mFields[i].name, name))
                return int(i) + 1;
        }
        return 0;
    }

    xbase::FieldShape fieldShape(int pos) const override { return mFields[size_t(pos - 1)].shape; }

    xbase::Value fieldValue(int pos) const override { return mFields[size_t(pos - 1)].value; }

    bool isDeleted() const override { return mDeleted; }

    // Sets a field's value by name.
    void set(const QString &name, xbase::Value value) { mFields[size_t(fieldPos(name) - 1)].value = std::move(value); }

    // Marks the record deleted or not.
    void setDeleted(bool deleted) { mDeleted = deleted; }

private:
    std::vector<Field> mFields;
    bool mDeleted = false;
};
