/*
 * Qt Test slots for the real storage; init precedes each.
 */
#pragma once

#include <QObject>

class PruebaAlmacenReal : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void escribeLeeYBorra();
    void servicioSeparaLasClaves();
};
