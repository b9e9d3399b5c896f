#pragma once

#include "handmadezip.h"

// An entry of zeros as a ZIP bomb packs them: a deflate stream about a
// thousand times smaller than what it inflates to (3 GB in some 3 MB). The
// entry states its true size and checksum unless statedSize says otherwise.
HandmadeEntry zeroBomb(const QByteArray &name, qint64 inflatedSize, std::optional<quint32> statedSize = {});
