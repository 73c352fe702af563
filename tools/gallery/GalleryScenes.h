#pragma once

#include "Gallery.h"

#include <QCoroTask>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace gs::gallery {

// The passes of the gallery, in the order it runs them.
enum class Round {
    EveryDesign, // once per design type and theme; names start with "<type>_<theme>_"
    Once,        // looks that stay the same whatever the design; no prefix
    LargeText,   // the guest's screens per design at the large text scale; names end with "_text<scale>"
    English,     // the guest's texts in English, one design; names end with "_en"
};

// A group's scenes, listed at static-init time by the file that defines them, so a new group is one
// new `<Group>Scenes.cpp` and nothing else. `rank` orders the sets within a round, which keeps the
// pictures in a stable order whatever the link order.
class GalleryScenes {
public:
    using Shoot = QCoro::Task<bool> (*)(Gallery& gallery, const QString& prefix, const QString& suffix);

    GalleryScenes(int rank, std::initializer_list<Round> rounds, Shoot shoot)
        : m_rank(rank), m_rounds(rounds), m_shoot(shoot) {
        all().push_back(this);
    }

    // Shoots every set that takes part in `round`, by rank; all run even after one fails.
    static QCoro::Task<bool> shoot(Round round, Gallery& gallery, QString prefix, QString suffix) {
        std::vector<const GalleryScenes*> sets;
        for (const GalleryScenes* set : all())
            if (std::ranges::find(set->m_rounds, round) != set->m_rounds.end()) sets.push_back(set);
        std::ranges::stable_sort(sets, {}, &GalleryScenes::m_rank);
        bool ok = true;
        for (const GalleryScenes* set : sets) ok = co_await set->m_shoot(gallery, prefix, suffix) && ok;
        co_return ok;
    }

private:
    static std::vector<const GalleryScenes*>& all() {
        static std::vector<const GalleryScenes*> sets;
        return sets;
    }

    int m_rank;
    std::vector<Round> m_rounds;
    Shoot m_shoot;
};

} // namespace gs::gallery
