#include "picture_memory.h"

#include <jerror.h>

#include <algorithm>
#include <cstdlib>

#if defined(Q_OS_UNIX)
#include <sys/mman.h>
#include <unistd.h>
#endif

struct PictureMemory::BlockArray
{
    JBLOCKARRAY rows = nullptr;
    JDIMENSION blocksPerRow = 0;
    JDIMENSION rowCount = 0;
    BlockArray *next = nullptr;

    qsizetype rowBytes() const { return qsizetype(blocksPerRow) * qsizetype(sizeof(JBLOCK)); }
};

namespace {

// Coefficient rows start where the SIMD routines may load them whole.
constexpr qsizetype alignment = 64;
// Bands of coefficients kept between the band of pixels being written and the coefficients the
// decoder reads next. Its next band may look one band back, when libjpeg smooths the blocks of a
// picture whose coefficients were never refined; two more bands are a margin.
constexpr int bandsReadBehind = 3;

qsizetype alignUp(qsizetype value, qsizetype to)
{
    return (value + to - 1) / to * to;
}

#if defined(Q_OS_UNIX)
// Fresh pages read as zero, as libjpeg wants its coefficients to start. All of them are written
// at once, so where the system can, they are mapped in one go rather than one fault at a time.
#if defined(MAP_POPULATE)
constexpr int mapAtOnce = MAP_POPULATE;
#else
constexpr int mapAtOnce = 0;
#endif

uchar *mapFresh(qsizetype bytes)
{
    void *memory =
        mmap(nullptr, size_t(bytes), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | mapAtOnce, -1, 0);
    return memory == MAP_FAILED ? nullptr : static_cast<uchar *>(memory);
}

void unmap(uchar *memory, qsizetype bytes)
{
    munmap(memory, size_t(bytes));
}

// Gives back the pages past the pixels once the coefficients are gone.
qsizetype keepOnly(uchar *memory, qsizetype mapped, qsizetype kept)
{
    const qsizetype page = sysconf(_SC_PAGESIZE);
    const qsizetype end = alignUp(kept, page);
    if (end < mapped)
        munmap(memory + end, size_t(mapped - end));
    return std::min(end, mapped);
}
#else
uchar *mapFresh(qsizetype bytes)
{
    return static_cast<uchar *>(std::calloc(size_t(bytes), 1));
}

void unmap(uchar *memory, qsizetype)
{
    std::free(memory);
}

qsizetype keepOnly(uchar *, qsizetype mapped, qsizetype)
{
    return mapped;
}
#endif

struct Mapping
{
    uchar *base;
    qsizetype bytes;
};

void releaseMapping(void *info)
{
    auto *mapping = static_cast<Mapping *>(info);
    unmap(mapping->base, mapping->bytes);
    delete mapping;
}

PictureMemory *memoryOf(j_common_ptr info)
{
    return static_cast<PictureMemory *>(info->client_data);
}

} // namespace

PictureMemory::~PictureMemory()
{
    if (m_base)
        unmap(m_base, m_mappedBytes);
}

void PictureMemory::attach(jpeg_decompress_struct *info)
{
    info->client_data = this;
    m_realizeOwnArrays = info->mem->realize_virt_arrays;
    info->mem->request_virt_barray = requestArray;
    info->mem->realize_virt_arrays = realizeArrays;
    info->mem->access_virt_barray = accessArray;
}

jvirt_barray_ptr PictureMemory::requestArray(j_common_ptr info, int pool, boolean, JDIMENSION blocksPerRow,
                                             JDIMENSION rows, JDIMENSION)
{
    // Every array is zero to start with: its memory is fresh.
    if (pool != JPOOL_IMAGE)
        ERREXIT1(info, JERR_BAD_POOL_ID, pool);
    auto *array = static_cast<BlockArray *>(info->mem->alloc_small(info, JPOOL_IMAGE, sizeof(BlockArray)));
    *array = BlockArray{nullptr, blocksPerRow, rows, memoryOf(info)->m_arrays};
    memoryOf(info)->m_arrays = array;
    return reinterpret_cast<jvirt_barray_ptr>(array);
}

void PictureMemory::realizeArrays(j_common_ptr info)
{
    memoryOf(info)->realize(reinterpret_cast<j_decompress_ptr>(info));
}

JBLOCKARRAY PictureMemory::accessArray(j_common_ptr info, jvirt_barray_ptr handle, JDIMENSION startRow,
                                       JDIMENSION rows, boolean)
{
    const auto *array = reinterpret_cast<const BlockArray *>(handle);
    if (!array->rows || startRow > array->rowCount || rows > array->rowCount - startRow)
        ERREXIT(info, JERR_BAD_VIRTUAL_ACCESS);
    return array->rows + startRow;
}

void PictureMemory::realize(j_decompress_ptr info)
{
    m_realizeOwnArrays(reinterpret_cast<j_common_ptr>(info));
    if (!m_arrays)
        return;
    // Band by band only if every array splits into whole bands of rows.
    const auto bands = JDIMENSION(info->total_iMCU_rows);
    bool banded = bands > 0;
    qsizetype bandBytes = 0;
    qsizetype arrayBytes = 0;
    for (const BlockArray *array = m_arrays; array; array = array->next) {
        banded = banded && array->rowCount % bands == 0;
        if (banded)
            bandBytes += qsizetype(array->rowCount / bands) * array->rowBytes();
        arrayBytes += qsizetype(array->rowCount) * array->rowBytes();
    }
    const qsizetype pixelRowBytes = qsizetype(info->output_width) * 4;
    const qsizetype pixelBytes = pixelRowBytes * info->output_height;
    const qsizetype pixelBandBytes = pixelRowBytes * info->max_v_samp_factor * DCTSIZE;
    // The pixels overtake the coefficients under them only where a band of pixels is the larger.
    const bool overlap = banded && pixelBandBytes <= bandBytes;
    const qsizetype coefficients =
        alignUp(overlap ? pixelBandBytes + bandsReadBehind * bandBytes : pixelBytes, alignment);
    const qsizetype total = std::max(pixelBytes, coefficients + arrayBytes);

    m_base = mapFresh(total);
    if (!m_base)
        ERREXIT1(info, JERR_OUT_OF_MEMORY, 0);
    m_mappedBytes = total;

    for (BlockArray *array = m_arrays; array; array = array->next) {
        array->rows = static_cast<JBLOCKARRAY>(info->mem->alloc_small(
            reinterpret_cast<j_common_ptr>(info), JPOOL_IMAGE, sizeof(JBLOCKROW) * array->rowCount));
    }
    // Without whole bands, one band holds each array whole, one after the other.
    const JDIMENSION laidOutBands = banded ? bands : 1;
    qsizetype at = coefficients;
    for (JDIMENSION band = 0; band < laidOutBands; ++band) {
        for (BlockArray *array = m_arrays; array; array = array->next) {
            const JDIMENSION rowsPerBand = array->rowCount / laidOutBands;
            for (JDIMENSION row = band * rowsPerBand; row < (band + 1) * rowsPerBand; ++row) {
                array->rows[row] = reinterpret_cast<JBLOCKROW>(m_base + at);
                at += array->rowBytes();
            }
        }
    }
}

QImage PictureMemory::takeImage(int width, int height, QImage::Format format)
{
    const qsizetype rowBytes = qsizetype(width) * 4;
    auto *mapping = new Mapping{m_base, keepOnly(m_base, m_mappedBytes, rowBytes * height)};
    m_base = nullptr;
    m_mappedBytes = 0;
    return QImage(mapping->base, width, height, rowBytes, format, releaseMapping, mapping);
}
