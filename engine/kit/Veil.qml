import QtQuick
import Kit.Native

// A veil over all of the item that it is declared in, with a `hole`, which that item's `still` picture draws into its
// own pixels, so that no frame blends the whole screen. Every Picture that the item shows over the still picture wears
// the same veil on its own pixels, but where its middle lies in the hole, and keeps doing so as it moves. Nothing else
// can: whatever else the item draws over the still picture while the veil shows is logged as a fault.
PictureVeil {
    colour: Theme.scrim
}
