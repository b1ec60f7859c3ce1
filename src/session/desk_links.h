#pragma once

#include <QUrl>

// The makers' web pages that the desk opens in the user's browser. They are
// placeholders under ".example" until the makers' real addresses are set
// here: the program builds in no real host.

// The presentation video page (bPrezentacja).
QUrl adresPrezentacji();

// The maker's page (bWizytowka) and the product's page (pLogo), each with
// the query "rodz=kd2". Only the Polish interface of the three editions
// opens them: empty for any other language or edition.
QUrl adresProducenta(int nrJezyka, int nrEdycji);
QUrl adresProduktu(int nrJezyka, int nrEdycji);
