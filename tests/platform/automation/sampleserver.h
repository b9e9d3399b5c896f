#pragma once

#include "platform/automation/automationerror.h"
#include "platform/automation/automationobject.h"
#include "platform/automation/automationvalue.h"
#include "platform/automation/clientheld.h"

#include <QPointer>
#include <QStringList>

#include <functional>

#include <QVariantList>

// A small automation server for the tests and for the peer process.
class SampleServer : public kv::AutomationObject
{
    Q_OBJECT

public:
    explicit SampleServer(QObject *parent = nullptr)
        : kv::AutomationObject(parent)
    {
    }

    Q_INVOKABLE KV_AUTOMATION QVariant Caption() const { return mCaption; }
    Q_INVOKABLE KV_PROPPUT void Caption(const QVariant &value) { mCaption = value.toString(); }

    // A logical as COM servers give it: -1 or 0.
    Q_INVOKABLE KV_AUTOMATION QVariant Visible() const { return kv::variantBool(mVisible); }
    Q_INVOKABLE KV_PROPPUT void Visible(const QVariant &value) { mVisible = value.toBool(); }

    // Both arguments back, with a marker for the missing value.
    Q_INVOKABLE KV_AUTOMATION QVariant Echo(const QVariant &first, const QVariant &second = QVariant())
    {
        return QVariantList{first, second};
    }

    Q_INVOKABLE KV_AUTOMATION QVariant Twice(int number) { return 2 * number; }
    Q_INVOKABLE KV_AUTOMATION QString Greet(const QString &name) { return QStringLiteral("Hallo ") + name; }
    Q_INVOKABLE KV_AUTOMATION QVariant Negate(bool value) { return !value; }

    // A child object, made on first use.
    Q_INVOKABLE KV_AUTOMATION SampleServer *Child()
    {
        if (!mChild) {
            mChild = new SampleServer(this);
            mChild->mCaption = QStringLiteral("Kind");
        }
        return mChild;
    }

    // No object (COM's Nothing).
    Q_INVOKABLE KV_AUTOMATION SampleServer *Nobody() { return nullptr; }

    // A new object that only its clients hold, as a table a client opens.
    Q_INVOKABLE KV_AUTOMATION SampleServer *Lend()
    {
        auto *lent = new SampleServer(this);
        kv::setHeldByClients(lent);
        mLent = lent;
        return lent;
    }

    // The object Lend gave last, while it exists.
    SampleServer *lent() const { return mLent.data(); }

    // Whether the argument is the child (an object argument).
    Q_INVOKABLE KV_AUTOMATION QVariant IsChild(SampleServer *object) const { return object && object == mChild; }

    Q_INVOKABLE KV_AUTOMATION QVariant Item(const QVariant &index) const { return mItems.value(index.toInt()); }
    Q_INVOKABLE KV_PROPPUT void Item(const QVariant &index, const QVariant &value) { mItems[index.toInt()] = value; }

    // Fails the way a server's own code fails.
    Q_INVOKABLE KV_AUTOMATION void Fail() { throw kv::Error(QStringLiteral("AutoCAD"), 5, QStringLiteral("Zeichnung gesperrt")); }

    // Reachable from C++ only.
    Q_INVOKABLE void Hidden() { ++mHiddenCalls; }

    // A menu command: run by symbol, out of automation clients' reach.
    Q_INVOKABLE KV_COMMAND void Refresh() { ++mRefreshes; }

    // Records its start and end around the hook, which may run an event loop
    // (as a request that shows a box does).
    Q_INVOKABLE KV_AUTOMATION QVariant Wait(const QVariant &name)
    {
        mSteps.append(QStringLiteral("Beginn ") + name.toString());
        if (mOnWait)
            mOnWait(name.toString());
        mSteps.append(QStringLiteral("Ende ") + name.toString());
        return name;
    }

    // What Wait runs between its start and its end.
    void setOnWait(std::function<void(const QString &)> onWait) { mOnWait = std::move(onWait); }

    // The starts and ends Wait recorded, in order.
    const QStringList &steps() const { return mSteps; }

    int hiddenCalls() const { return mHiddenCalls; }
    int refreshes() const { return mRefreshes; }
    bool visible() const { return mVisible; }
    const QString &caption() const { return mCaption; }

private:
    QString mCaption = QStringLiteral("Probe");
    bool mVisible = false;
    SampleServer *mChild = nullptr;
    QPointer<SampleServer> mLent;
    QHash<int, QVariant> mItems;
    int mHiddenCalls = 0;
    int mRefreshes = 0;
    std::function<void(const QString &)> mOnWait;
    QStringList mSteps;
};
