// Stores progress round after round until it is killed: save_loop <profile
// folder ending with "/"> <number of the first round>. Exits with 1 when a
// save fails.
#include "save_round.h"

#include <QString>

#include <cstdlib>

int main(int argc, char **argv)
{
    if (argc != 3)
        return 2;
    SaveRound round(QString::fromLocal8Bit(argv[1]));
    for (int number = std::atoi(argv[2]);; ++number) {
        if (!round.save(number))
            return 1;
    }
}
