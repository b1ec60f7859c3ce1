#pragma once

#include <QString>

// The audience the installation is meant for: a row of the institution-kind
// table (rtei) and one of the learner-kind table (rtus). The code texts, not
// the rows, travel with the queries to the maker's service.
struct KodyOdbiorcow
{
    int rtei = 0;
    int rtus = 0;

    QString kodRtei() const;
    QString kodRtus() const;
};

// Reads folderProgramu + "to.ini" (folderProgramu ends with "/"). A missing
// file or key, or a value equal to none of the codes, gives row 0.
KodyOdbiorcow WczytajKodyOdbiorcow(const QString &folderProgramu);
