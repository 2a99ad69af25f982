#include "storage/player/ExportFixture.h"
#include "storage/player/PlayerDataExporter.h"
#include "storage/player/PlayerStoreTest.h"

namespace orvane {
namespace {

using BankExportPrivacyTest = testing::PlayerStoreTest;

// The bank screens promise that bank data stays on this computer: a
// player export over a store holding captures must carry none of them.
TEST_F(BankExportPrivacyTest, PlayerExportHoldsNoBankCapture) {
    testing::fillExportFixture(*store);
    const auto exportedAt = at("2025-01-31T20:00:00Z");
    const auto before = PlayerDataExporter::encode(store->makeExport("1.2.0", exportedAt));

    store->insertBankSnapshot(
        {"bank-capture-1", "p1", "bank-event-1", at("2025-01-20T10:00:00Z"), "orvane-connect", 2, 1, 1, 987'654'321},
        {{31337, 4242, 232'323, 987'654'321}, {27272, 5, std::nullopt, std::nullopt}});
    store->insertBankSnapshot(
        {"bank-capture-2", "p1", "bank-event-2", at("2025-01-21T10:00:00Z"), "orvane-connect", 1, 1, 0, 123'456'789},
        {{31337, 531, 232'499, 123'456'789}});
    ASSERT_EQ(store->fetchBankSnapshots("p1", 10).size(), 2u);

    const auto after = PlayerDataExporter::encode(store->makeExport("1.2.0", exportedAt));
    EXPECT_EQ(after, before);
    for (const char* trace : {"bank", "987654321", "123456789", "31337", "27272", "232323"}) {
        EXPECT_EQ(after.find(trace), std::string::npos) << trace;
    }
}

}  // namespace
}  // namespace orvane
