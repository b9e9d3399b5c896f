#pragma once

#include "xbase/fielddef.h"

#include <QList>
#include <QVariantList>

// The elements of first that second does not contain, in the order of first.
// An element that is itself an array (a QVariantList) counts as contained when
// second holds an array whose first element equals its first element exactly;
// any other element when second holds an equal value.
QVariantList ADIFF(const QVariantList &first, const QVariantList &second);

// The same for two table structures, whose rows are arrays of name, type,
// length and decimals: the fields of first whose names second lacks.
QList<xbase::FieldDef> ADIFF(const QList<xbase::FieldDef> &first, const QList<xbase::FieldDef> &second);
