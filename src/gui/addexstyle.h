#pragma once

#include <QtGlobal>

class QTreeView;

// The extended styles of a list view in report form, as the Windows list view
// numbers them. Those with a meaning here are carried out on the view; the
// others are only kept, so that a caller reads back what it set.
namespace frame::ListViewStyle {
inline constexpr quint32 GridLines = 0x01;      // lines between rows and columns
inline constexpr quint32 CheckBoxes = 0x04;     // kept only
inline constexpr quint32 HeaderDragDrop = 0x10; // columns can be moved by their header
inline constexpr quint32 FullRowSelect = 0x20;  // a selection takes the whole row

// The extended style of a list view (LVM_GETEXTENDEDLISTVIEWSTYLE).
quint32 extendedStyle(const QTreeView *listView);

// Sets the whole extended style (LVM_SETEXTENDEDLISTVIEWSTYLE).
void setExtendedStyle(QTreeView *listView, quint32 style);
} // namespace frame::ListViewStyle

// ORs style bits into the list view's extended style; the bits already set stay.
// Returns the list view.
QTreeView *ADDEXSTYLE(QTreeView *listView, quint32 bits);
