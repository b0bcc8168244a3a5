#pragma once

#include <QImage>

#include <cstdio>

#include <jpeglib.h>

// The memory of one JPEG picture while libjpeg decodes it: a single anonymous mapping for the
// decoded pixels and, for a progressive picture, the coefficients of every component, which it
// keeps in place of libjpeg's own block arrays.
//
// A progressive picture is read whole into its coefficients before the first row of pixels comes
// out; then the rows come out from top to bottom, each band of rows from the coefficients of its
// own band and its neighbours. With the coefficients laid out band by band a little behind the
// first rows of pixels, each band of pixels lands on coefficients that are no longer read, and the
// picture touches one block of fresh memory instead of two.
class PictureMemory
{
    Q_DISABLE_COPY_MOVE(PictureMemory)

public:
    PictureMemory() = default;
    ~PictureMemory();

    // Serves the coefficient arrays of the decompressor from now on; call right after
    // jpeg_create_decompress.
    void attach(jpeg_decompress_struct *info);

    // Where the rows of pixels go, once jpeg_start_decompress has run; null for a picture that
    // needed no coefficient arrays, a baseline one.
    uchar *pixels() const { return m_base; }

    // Hands the memory over to an image of the decoded pixels.
    QImage takeImage(int width, int height, QImage::Format format);

private:
    struct BlockArray;

    static jvirt_barray_ptr requestArray(j_common_ptr info, int pool, boolean preZero,
                                         JDIMENSION blocksPerRow, JDIMENSION rows, JDIMENSION maxAccess);
    static void realizeArrays(j_common_ptr info);
    static JBLOCKARRAY accessArray(j_common_ptr info, jvirt_barray_ptr array, JDIMENSION startRow,
                                   JDIMENSION rows, boolean writable);
    void realize(j_decompress_ptr info);

    void (*m_realizeOwnArrays)(j_common_ptr) = nullptr;
    BlockArray *m_arrays = nullptr;
    uchar *m_base = nullptr;
    qsizetype m_mappedBytes = 0;
};
