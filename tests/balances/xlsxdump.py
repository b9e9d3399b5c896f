# Prints what openpyxl reads from an .xlsx file, as JSON: the sheet names in
# order, the active sheet's name, every cell (sheet, coordinate, type, value)
# and the widths the file sets for its columns.
import json
import sys

import openpyxl

book = openpyxl.load_workbook(sys.argv[1])
out = {"sheets": book.sheetnames, "active": book.active.title, "cells": [], "widths": {}}
for sheet in book.worksheets:
    for row in sheet.iter_rows():
        for cell in row:
            if cell.value is not None:
                out["cells"].append([sheet.title, cell.coordinate, cell.data_type, cell.value])
    out["widths"][sheet.title] = {
        letter: dimension.width for letter, dimension in sheet.column_dimensions.items() if dimension.customWidth
    }
json.dump(out, sys.stdout, ensure_ascii=False)
