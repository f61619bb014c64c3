#include "platform/db/db.h"

namespace mangora::db {

Database::Database() = default;
Recordset::Recordset() = default;

}  // namespace mangora::db
