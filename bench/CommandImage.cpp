/*
 * Times 20,000 image look-ups in a manager of 5,000 commands against as many in a manager of 50.
 * The ratio thus shows how much a look-up slows down as the number of commands grows.
 */
#include "Benchmark.h"
#include "CommandImageIds.h"

#include <OrvelUI/foundation/GAXBitmapManager.h>

#include <random>

namespace
{
/// A manager that has made the images of all its commands, and a run of look-ups spread over them.
class FilledCache
{
public:
    explicit FilledCache(UINT nCommands)
    {
        for (UINT nID = kFirstCommand; nID < kFirstCommand + nCommands; ++nID)
        {
            m_images.AddBitmap(nID, IDB_COMMAND_IMAGE);
            if (!m_images.GetEnabledBitmap(nID).first)
                throw std::runtime_error("A command has no image");
        }
        // The default seed gives the same requests in every run. The remainder keeps them among
        // the commands added above, so nCommands must not be zero.
        std::minstd_rand random;
        std::ranges::generate(m_requests, [&] { return kFirstCommand + random() % nCommands; });
    }

    void LookUp()
    {
        for (const UINT nID : m_requests)
            Keep(m_images.GetEnabledBitmap(nID));
    }

private:
    static constexpr UINT kFirstCommand = 32771;
    static constexpr size_t kLookUps = 20000;

    GAXBitmapManager m_images{16, 16};
    // Sized here because generate overwrites elements and adds none.
    std::vector<UINT> m_requests = std::vector<UINT>(kLookUps);
};

const Benchmark commandImage("command-image", 1.5, [] {
    FilledCache many(5000);
    FilledCache few(50);
    return Compare([&] { many.LookUp(); }, [&] { few.LookUp(); });
});
} // namespace
