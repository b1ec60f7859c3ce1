/*
 * Connects to the given X display through xcb, asks the root window for substructure
 * notifications, and gives every newly created window a damage object. Damage rectangles are
 * merged into a region per drawable until one region reaches the requested area. ready() must hold
 * before waitForPaintedArea, which alternates handlePendingEvents and waitForEvents.
 */
#include "frame_watch.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <poll.h>

namespace {

qint64 areaOf(const QRegion &region)
{
    // QRegion keeps its rectangles apart, so pixels damaged twice count once: two 10×10 rectangles
    // offset by 5 horizontally give 150, not 200.
    qint64 area = 0;
    for (const QRect &r : region)
        area += qint64(r.width()) * r.height();
    return area;
}

} // namespace

FrameWatch::FrameWatch(const QString &display)
{
    int screenNumber = 0;
    m_connection = xcb_connect(display.toLatin1().constData(), &screenNumber);
    // On any early return m_damageEvent stays -1, so ready() is false.
    if (xcb_connection_has_error(m_connection))
        return;
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(m_connection, &xcb_damage_id);
    if (!damage || !damage->present)
        return;
    // The extension answers only a client that has asked its version.
    std::free(xcb_damage_query_version_reply(
        m_connection, xcb_damage_query_version(m_connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr));
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    // Steps to the screen named by the display string; the rem check stops at the last screen.
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    const quint32 events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection, screens.data->root, XCB_CW_EVENT_MASK, &events);
    xcb_flush(m_connection);
    // Set last, so ready() is true only once every earlier step has passed.
    m_damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
}

FrameWatch::~FrameWatch()
{
    xcb_disconnect(m_connection);
}

bool FrameWatch::handlePendingEvents(qint64 area)
{
    bool painted = false;
    while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
        // The high bit only marks an event sent by another client, so it is masked off before
        // comparing.
        const int type = event->response_type & 0x7F;
        if (type == XCB_CREATE_NOTIFY) {
            const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event);
            xcb_damage_create(m_connection, xcb_generate_id(m_connection), created->window,
                              XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
            xcb_flush(m_connection);
        } else if (type == m_damageEvent) {
            const auto *damage = reinterpret_cast<xcb_damage_notify_event_t *>(event);
            QRegion &region = m_painted[damage->drawable];
            region += QRect(damage->area.x, damage->area.y, damage->area.width, damage->area.height);
            // Once reached, painted stays true, but the loop still drains and frees every queued
            // event.
            painted = painted || areaOf(region) >= area;
        }
        std::free(event);
    }
    return painted;
}

void FrameWatch::waitForEvents(std::chrono::milliseconds limit)
{
    pollfd connection{xcb_get_file_descriptor(m_connection), POLLIN, 0};
    // Readiness and timeout both simply return to the caller's loop.
    poll(&connection, 1, int(limit.count()));
}
