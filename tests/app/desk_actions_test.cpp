/*
 * Checks that otwarteOknaStron finds visible page windows through OknoKlawiszy and lists them in
 * RolaOkna order. Hidden windows, the options window and plain widgets are left out. PageWindow is
 * a widget reporting a fixed role.
 */
#include "app/desk_actions.h"

#include "ui/window_keys.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A page window as the help, sources or newsletter windows will be.
class PageWindow : public QWidget, public OknoKlawiszy
{
public:
    explicit PageWindow(RolaOkna rola)
        : m_rola(rola)
    {
    }
    RolaOkna rolaOkna() const override { return m_rola; }

private:
    RolaOkna m_rola;
};

} // namespace

TEST(DeskActions, PageWindowsAreFoundByTheirRoleInTheOrderEscapeClosesThem)
{
    PageWindow sources(RolaOkna::Zrodla);
    PageWindow newsletter(RolaOkna::Newsletter);
    PageWindow hiddenHelp(RolaOkna::Pomoc);
    PageWindow options(RolaOkna::OpcjeSystemowe);
    QWidget other;
    for (QWidget *window : {static_cast<QWidget *>(&sources), static_cast<QWidget *>(&newsletter),
                            static_cast<QWidget *>(&options), &other})
        window->show();

    // Newsletter comes first though it was shown second: the list follows the role order, not the
    // order of showing.
    EXPECT_EQ(otwarteOknaStron(), (QList<QWidget *>{&newsletter, &sources}));
    newsletter.hide();
    EXPECT_EQ(otwarteOknaStron(), QList<QWidget *>{&sources});
}
