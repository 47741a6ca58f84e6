#pragma once

#include <QAnimationDriver>
#include <QCoreApplication>

#include <algorithm>

// A clock for animations that moves only when a test says so: while it lives, every Qt animation
// (QVariantAnimation, QML animations) advances by exactly the time given to `avanzar`.
class RelojDeAnimaciones : public QAnimationDriver
{
public:
    RelojDeAnimaciones() { install(); }
    ~RelojDeAnimaciones() override { uninstall(); }

    qint64 elapsed() const override { return m_ms; }

    // Like Qt's own clock, time counts from when animations start running again.
    void start() override
    {
        m_ms = 0;
        QAnimationDriver::start();
    }

    // Moves time on by `ms`, in frames of 16 ms or less. Animations started since the last call
    // join on the first frame (Qt registers them through two rounds of the event loop).
    void avanzar(int ms)
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        // The first frame after a start only sets the animations' starting time.
        advance();
        while (ms > 0) {
            const int paso = std::min(ms, 16);
            m_ms += paso;
            ms -= paso;
            advance();
        }
    }

private:
    qint64 m_ms = 0;
};
