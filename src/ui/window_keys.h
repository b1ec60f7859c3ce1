#pragma once

// The windows that answer Enter and Escape before the desk say which they
// are through this interface; the desk's keyboard actions find them by it,
// not by their class names. The order is the order in which Escape closes
// the page windows.
enum class RolaOkna
{
    OpcjeSystemowe, // takes Enter as OK and Escape as cancel
    Newsletter,
    Pomoc,
    Prezentacja,
    Zrodla,
    OProgramie,
    Komunikat, // the targeted message: Enter is its OK, Escape closes it
};

class OknoKlawiszy
{
public:
    virtual ~OknoKlawiszy() = default;
    virtual RolaOkna rolaOkna() const = 0;
};
