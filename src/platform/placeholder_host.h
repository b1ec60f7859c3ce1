#pragma once

#include <QUrl>

// The program builds in no real host: what an installation leaves unset
// keeps an address under the reserved top-level name ".example", which no
// network resolves. Such an address is never opened or asked.
bool isPlaceholderHost(const QUrl &address);
