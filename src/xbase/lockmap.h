#pragma once

#include <QtGlobal>

// The lock convention of our tables. All locks are open-file-description
// locks (F_OFD_SETLK) on byte ranges of the table file far beyond any data a
// DBF can hold (its size fits in 32 bits), so that they never touch real bytes
// and every program of ours, in this process or another, sees the same map:
//
//   kOpenByte            shared lock while a handle has the table open shared,
//                        exclusive lock while it has it open exclusively; an
//                        exclusive open therefore waits for no one and is refused
//                        while any other handle has the table open, and vice versa.
//   kHeaderByte          exclusive while one handle appends a record or rewrites
//                        the record count: held for a few writes, never while
//                        caller code runs, so waiting for it cannot hang.
//   kRecordBase + n      exclusive record lock of record n (1-based).
//   [kRecordBase, kRecordBase + kRecordSpan)
//                        exclusive file lock; it overlaps every record lock, so
//                        a file lock and a record lock of two handles conflict.
//   [kHeaderByte, kRecordBase + 1)
//                        an append's header lock, asked for with the byte of
//                        record 0, which no record lock uses and every file
//                        lock covers: granted, it shows that nobody holds a
//                        file lock the new record would fall under.
//
// Memo files use kHeaderByte of their own file while a block is allocated.
namespace xbase::lockmap {

inline constexpr qint64 kBase = Q_INT64_C(0x100000000);
inline constexpr qint64 kOpenByte = kBase;
inline constexpr qint64 kHeaderByte = kBase + 1;
inline constexpr qint64 kRecordBase = kBase + 2;
inline constexpr qint64 kRecordSpan = Q_INT64_C(0x100000000);

} // namespace xbase::lockmap
