// The VISIBLE state of AT-SPI, told to a running reader. Qt's bridge reports SHOWING and VISIBLE
// together but announces only a change of SHOWING, so a reader that caches states keeps the
// VISIBLE it first read: an object shown later stays "not visible" to it, and a screen reader
// that reviews only what is both showing and visible skips it.
#pragma once

class QObject;

namespace sorvanta {

// Sends object:state-changed:visible for the object on the connection the bridge uses, so that
// the reader matches it to the same object. Does nothing while no bridge is connected.
void AnnunciaVisibile(QObject* oggetto, bool visibile);

} // namespace sorvanta
