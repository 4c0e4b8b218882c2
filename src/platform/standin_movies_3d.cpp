// Placeholders for movie pictures and 3-D triangles until they are built: a movie file does
// not open (LoadImageFile gives -1), and the operations report failure without drawing.
#include <cstdio>

#include "platform/kit_internal.h"

namespace kit {

int OpenMovieImage(const char* path) {
    std::fprintf(stderr, "kit: movie \"%s\" cannot be played yet\n", path ? path : "");
    return -1;
}

void RefreshMovieFrame(Sheet&) {}

void CloseMovie(Sheet&) {}

}  // namespace kit

int PlayImageMovie(int, int, int) { return -1; }
int PauseImageMovie(int, int) { return -1; }
int SeekImageMovie(int, int) { return -1; }
int GetImageMovieState(int) { return -1; }

int DrawTriangles3D(const KitVertex3D*, int, int, int) { return -1; }
int SetViewportTransform(const KitMatrix* matrix) { return matrix ? 0 : -1; }
