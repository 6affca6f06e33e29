#pragma once

#include <QPicture>

// The fourteen pictures, each drawn afresh by its function; the catalogue keeps one of each.
enum class Loading { Point, Uniform };
enum class BeamEnds { Pinned, Fixed };

QPicture CantileverDiagram(Loading loading);
QPicture SpanDiagram(BeamEnds ends, Loading loading);

QPicture SolidRectanglePicture();
QPicture HollowRectanglePicture();
QPicture SolidRoundPicture();
QPicture HollowRoundPicture();

QPicture FixedFreePicture();
QPicture FixedFixedPicture();
QPicture PinnedPinnedPicture();
QPicture PinnedFixedPicture();
